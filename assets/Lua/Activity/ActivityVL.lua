-- The activity hub as it ships with the game: it has no pages, and so no "showActivity". A server that runs
-- activities sends a module of its own in its place.

activityConfig = {}

-- Keeps a configuration table's JSON text by the table's name.
function setConfig(name, json)
    activityConfig[name] = json
end

-- Draws the running activities' buttons into the main page's container. None is running.
function showGrid(container, serverTime)
end

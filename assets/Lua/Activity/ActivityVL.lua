-- The events screen as it ships with the game. Each page is a list of rows that can be claimed or bought: the sign-in
-- awards of the week (page 0) and of the month (6), the level-up gifts and level packs (2), the arena gifts (3), the
-- recharge tiers (4), the growth fund (5), the recharge totals of timed events (7), their daily supplies (8) and the
-- day's two meals (1), which are tasks of the player that the task screen does not show.
--
-- The game hands the module four tables as JSON text (setConfig), opens the screen on a page (showActivity), and reads
-- back two tables once the module has run the handler it was given: json_userSevenData, the sign-in state, and
-- activityData, the state of each timed event by its id. Every number in them is kept as the server wrote it.

json_userSevenData = nil
activityData = nil

local DAY = 24 * 60 * 60
-- The last moment, in seconds, that the game's clock reads as a date.
local LATEST_MOMENT = 2147483647
local TEMPLATE = "Activity/ActivityVL"
-- The pages in the order of their tabs.
local TAB_ORDER = { 0, 6, 2, 3, 4, 5, 7, 8, 1 }
local ROWS_SHOWN = 30

local config = {}   -- the tables by name, each as rows by id
local screen = nil  -- the open screen
local shownPage = 0
local closeHandler = nil
local lastSecond = 0
local showPage

---------------------------------------------------------------------------------------------------------------------
-- Values

-- A JSON value of the game as plain Lua: objects and arrays become tables, texts stay texts, numbers become numbers.
local function plain(json)
    if json == nil then return nil end
    if json.IsObject then
        local result = {}
        for _, key in ipairs(json.Keys) do result[key] = plain(json[key]) end
        return result
    end
    if json.IsArray then
        local result = {}
        for index = 0, json.Count - 1 do result[#result + 1] = plain(json[index]) end
        return result
    end
    local text = json:ToString()
    if json.IsString then return text end
    if text == "true" or text == "false" then return text == "true" end
    return tonumber(text) or text
end

-- Drawing a page reads the same texts again and again (each tab's badge reads every other page's rows, and the screen
-- is drawn again when its answers are in), so what a text gave is kept by the text, and read only. The tables that
-- setConfig takes are read once and not kept.
local MOST_KEPT = 200
local kept, keptCount = {}, 0

local function parse(jsonText)
    if jsonText == nil or jsonText == "" then return nil end
    local known = kept[jsonText]
    if known ~= nil then return known end
    local value = plain(JsonMapper.ToObject(jsonText))
    if keptCount >= MOST_KEPT then kept, keptCount = {}, 0 end
    if value ~= nil then
        kept[jsonText] = value
        keptCount = keptCount + 1
    end
    return value
end

-- A number that is not finite counts as none.
local function number(value)
    local result = tonumber(value)
    if result == nil or result ~= result or result == math.huge or result == -math.huge then return 0 end
    return result
end

-- Whether "a,b,c" holds the entry, compared as text. A list that is neither text nor a number holds nothing.
local function lists(commaSeparated, entry)
    local kind = type(commaSeparated)
    if kind ~= "string" and kind ~= "number" then return false end
    for piece in string.gmatch(commaSeparated, "[^,]+") do
        if piece == tostring(entry) then return true end
    end
    return false
end

local function now()
    return TimeFormatUtil.serverTime
end

local function dateOf(stamp)
    return TimeFormatUtil.StampToDateTime(math.floor(number(stamp))):ToString("yyyy-MM-dd")
end

-- A moment past what the clock can tell is never today.
local function isToday(stamp)
    local moment = number(stamp)
    return moment > 0 and moment <= LATEST_MOMENT and dateOf(moment) == dateOf(now())
end

local function text(key, ...)
    local result = Lan.instance:getLan(key)
    for index, argument in ipairs({ ... }) do
        result = string.gsub(result, "{" .. (index - 1) .. "}", function() return tostring(argument) end)
    end
    return result
end

-- A text column of a table row, translated when the languages have it.
local function localised(tableName, column, row)
    local key = tableName .. "__" .. column .. "__" .. tostring(row.id)
    if Lan.instance:haveLan(key) then return Lan.instance:getLan(key) end
    return row[column] or row["_" .. column] or ""
end

local function rowsOf(name)
    return config[name] or {}
end

local function activity(id)
    return rowsOf("config_activity")[id]
end

-- The parsed "data" of an event's row, in the player's language.
local function dataOf(id)
    local row = activity(id)
    if row == nil then return nil end
    local key = "config_activity__data__" .. id
    if Lan.instance:haveLan(key) then return parse(Lan.instance:getLan(key)) end
    return parse(row.data)
end

local function sortedIds(rows)
    local ids = {}
    for id in pairs(rows) do ids[#ids + 1] = id end
    table.sort(ids)
    return ids
end

-- The rows of each timed event of that type that runs now, by id.
local function runningOfType(type)
    local found = {}
    for _, id in ipairs(sortedIds(rowsOf("config_activity"))) do
        local row = activity(id)
        if number(row.type) == type then
            local data = dataOf(id)
            if data and number(data.start) <= now() and now() <= number(data["end"]) then
                found[#found + 1] = { id = id, data = data }
            end
        end
    end
    return found
end

function setConfig(name, json)
    local rows = {}
    local parsed = json ~= nil and json ~= "" and plain(JsonMapper.ToObject(json)) or {}
    for _, row in pairs(parsed) do
        if type(row) == "table" and row.id ~= nil then rows[tonumber(row.id) or row.id] = row end
    end
    config[name] = rows
end

---------------------------------------------------------------------------------------------------------------------
-- What the server says

local function request(action, fields, done)
    -- An empty table would reach the game as a list.
    if fields ~= nil and next(fields) == nil then fields = nil end
    ActivityModel.instance:claim(action, fields, function(data) if done then done(data) end end)
end

local function redraw()
    if screen ~= nil and isAlive(screen) then showPage(shownPage) end
end

-- The same record keeps the same table, which tells the screen that nothing changed (drawnFrom).
local signInText, signInTable = nil, nil

local function takeSignIn(data)
    local record = data and data["userSevenDayAward"]
    if record == nil then return end
    local text = record:ToJson()
    if text ~= signInText or json_userSevenData ~= signInTable then
        json_userSevenData = plain(record)
        signInText, signInTable = text, json_userSevenData
    end
end

function getUserSevenDayAward(done)
    request("UserSevenDayAward.getUserSevenDayAward", {}, function(data)
        takeSignIn(data)
        done()
    end)
end

function GetUserActivity(done)
    -- The town's other models ask the same on the way in, and share the one reply.
    ActivityModel.instance:read("UserActivity.getUserActivity", nil, function(data)
        local entries = data and data["activityData"]
        if entries ~= nil then activityData = parse(entries:ToString()) or {} end
        done()
    end)
end

-- A purchase has gone through while the screen is open: the fund and the totals may have changed.
function mounthSuccess()
    ActivityModel.instance:GetUserChengZhangJiJin(function()
        GetUserActivity(redraw)
    end)
end

---------------------------------------------------------------------------------------------------------------------
-- Rows. A row is { title, awards (award entries), state, caption, act }: the state is "ready" (its button claims),
-- "buy" (its button buys), "done" (claimed) or "later" (not yet).

local function awardsOf(jsonOrList)
    if type(jsonOrList) == "string" then return parse(jsonOrList) or {} end
    return jsonOrList or {}
end

local function signInRows()
    local state = json_userSevenData or {}
    local claimed = number(state.awardDays)
    local rows = {}
    for _, day in ipairs(sortedIds(rowsOf("config_sevenDayAward"))) do
        local row = rowsOf("config_sevenDayAward")[day]
        local entry = { title = localised("config_sevenDayAward", "name", row), awards = awardsOf(row.award) }
        if day <= claimed then
            entry.state = "done"
        elseif day == claimed + 1 and not isToday(state.lastGetAwardTime) then
            entry.state = "ready"
            entry.act = function() request("UserSevenDayAward.getSevenDayAward", {}, function(data)
                takeSignIn(data)
                redraw()
            end) end
        else
            entry.state = "later"
        end
        rows[#rows + 1] = entry
    end
    return rows
end

local function monthRows()
    local state = json_userSevenData or {}
    local days = sortedIds(rowsOf("config_monthAward"))
    local rows = {}
    if #days == 0 then return rows end
    local claimed = number(state.monthDays)
    local waiting = not isToday(state.lastMonthAwardTime)
    -- Yesterday's claim, then the days to come.
    for step = -1, 4 do
        local count = claimed + step
        if count >= 0 then
            local row = rowsOf("config_monthAward")[days[count % #days + 1]]
            local entry = { title = text("UI_ev_monthDay", count + 1), awards = awardsOf(row.award) }
            if number(row.doubleVipLevel) > 0 then entry.note = text("UI_ev_vipDouble", row.doubleVipLevel) end
            if step < 0 then
                entry.state = "done"
            elseif step == 0 and waiting then
                entry.state = "ready"
                entry.act = function() request("UserSevenDayAward.getMonthAward", {}, function(data)
                    takeSignIn(data)
                    redraw()
                end) end
            else
                entry.state = "later"
            end
            rows[#rows + 1] = entry
        end
    end
    return rows
end

-- The gifts whose state the game keeps as JSON text, with "canGet" and "got" listing ids or levels.
local function giftRows(activityId, stateText, refetch, claimAction, titleOf)
    local state = parse(stateText) or {}
    local rows = {}
    for _, gift in ipairs(dataOf(activityId) or {}) do
        local key = gift.id or gift.level
        local entry = { title = titleOf(gift), awards = gift.awards }
        if lists(state.canGet, key) then
            entry.state = "ready"
            entry.act = function() request(claimAction, { id = key }, function()
                refetch(redraw)
            end) end
        elseif lists(state.got, key) then
            entry.state = "done"
        else
            entry.state = "later"
        end
        rows[#rows + 1] = entry
    end
    return rows
end

local function levelPackRows()
    local rows = {}
    local packs = activityData and activityData["24"]
    local offered = {}
    for _, pack in ipairs(packs and packs.lvs or {}) do offered[number(pack.lv)] = pack end
    for _, gift in ipairs((dataOf(24) or {}).lvs or {}) do
        local pack = offered[number(gift.lv)]
        local entry = { title = text("UI_ev_levelPack", gift.lv), awards = gift.awards, price = gift.price }
        if pack ~= nil and number(pack.bought) == 1 then
            entry.state = "done"
        elseif pack ~= nil and now() < number((dataOf(24) or {}).openTime) + number(pack.reachTime) then
            entry.state = "buy"
            entry.caption = tostring(gift.price)  -- beside a diamond
            entry.act = function() request("UserActivity.buyLevelGift", { lv = gift.lv }, function()
                GetUserActivity(redraw)
            end) end
        else
            entry.state = "later"
        end
        rows[#rows + 1] = entry
    end
    return rows
end

local function levelRows()
    local rows = giftRows(3, ActivityModel.instance.luaUserLevelUpAward,
        function(done) ActivityModel.instance:GetUserLevelUpAward(done) end,
        "UserLevelUpAward.getLevelUpAward", function(gift) return text("UI_ev_reachLevel", gift.level) end)
    for _, row in ipairs(levelPackRows()) do rows[#rows + 1] = row end
    return rows
end

local function arenaRows()
    return giftRows(4, ActivityModel.instance.luaUserBattleAwards,
        function(done) ActivityModel.instance:GetUserArenaLiBao(done) end,
        "UserArenaLiBao.getArenaLiBao", function(gift)
            if number(gift.rank) >= 2147483647 then return text("UI_ev_arenaJoin") end
            return text("UI_ev_arenaRank", gift.rank)
        end)
end

local function rechargeTierRows()
    local vip = VIPModel.instance
    local rows = {}
    for _, tier in ipairs(dataOf(2) or {}) do
        local entry = { title = text("UI_ev_rechargeTotal", tier.money), awards = tier.awards }
        entry.progress = math.min(number(vip.perVipExp), number(tier.money)) .. "/" .. tier.money
        if lists(vip.userRechargeAwards, "2_" .. tostring(tier.id)) then
            entry.state = "done"
        elseif number(vip.perVipExp) >= number(tier.money) then
            entry.state = "ready"
            entry.act = function() request("UserVip.getRechargeAward", { id = tier.id }, redraw) end
        else
            entry.state = "topUp"
        end
        rows[#rows + 1] = entry
    end
    return rows
end

local function fundRows()
    local state = parse(ActivityModel.instance.luaUserJiJinAwards) or {}
    local rows = {}
    if number(state.bought) ~= 1 then
        rows[1] = { title = text("UI_ev_fundOffer"), awards = {}, state = "buy", caption = text("UI_ev_fundBuy"),
            act = function() PayUtil.BuyGiftCard("chengzhangjijin", 0) end }
    end
    local bought = number(state.bought) == 1
    for _, row in ipairs(giftRows(5, ActivityModel.instance.luaUserJiJinAwards,
        function(done) ActivityModel.instance:GetUserChengZhangJiJin(done) end,
        "UserChengZhangJiJin.getChengZhangJiJinAward", function(gift) return text("UI_ev_reachLevel", gift.level) end)) do
        if not bought then row.caption = text("UI_ev_fundFirst") end
        rows[#rows + 1] = row
    end
    return rows
end

local function rechargeTotalRows()
    local rows = {}
    for _, event in ipairs(runningOfType(6)) do
        local state = (activityData or {})[tostring(event.id)] or {}
        local total = number(state.totalMoney)
        for _, tier in ipairs(event.data.awards or {}) do
            local entry = { title = text("UI_ev_rechargeTotal", tier.money), awards = tier.awards }
            entry.progress = math.min(total, number(tier.money)) .. "/" .. tier.money
            if lists(state.gotAward, tier.money) then
                entry.state = "done"
            elseif total >= number(tier.money) then
                entry.state = "ready"
                entry.act = function() request("UserActivity.getRechargeActivityAward",
                    { actid = event.id, money = tier.money }, function() GetUserActivity(redraw) end) end
            else
                entry.state = "topUp"
            end
            rows[#rows + 1] = entry
        end
    end
    return rows
end

local function dailyRows()
    local rows = {}
    for _, event in ipairs(runningOfType(7)) do
        local state = (activityData or {})[tostring(event.id)] or {}
        local entry = { title = event.data.name or "", awards = event.data.awards }
        if isToday(state.lastGetAwardTime) then
            entry.state = "done"
        else
            entry.state = "ready"
            entry.act = function() request("UserActivity.getDailyActivityAward", { actid = event.id }, function()
                GetUserActivity(redraw)
            end) end
        end
        rows[#rows + 1] = entry
    end
    return rows
end

-- The meals of the day: lunch from noon and supper from six in the evening. The player's list of tasks says which one
-- can be eaten now, and the town's badge of the events stays lit until it has been.
local MEALS = { 100001, 100002 }
local MEAL_CLAIMED, MEAL_WAITING = -1, 1

local function mealTask(id)
    for _, task in ipairs(TaskModel.Instance.myTaskList or {}) do
        if task.taskId == id then return task end
    end
    return nil
end

-- The meal to claim: the one that the last list named, else one whose hour has come since.
local function waitingMeal()
    local named = tonumber(string.match(TaskModel.Instance.taskWine or "", "^(%d+)_1$"))
    if named ~= nil then return named end
    for _, id in ipairs(MEALS) do
        local task = mealTask(id)
        if task ~= nil and task.status == MEAL_WAITING then return id end
    end
    return nil
end

-- With no meal left to claim, the town's badge of the events goes out.
local function settleMealBadge()
    if waitingMeal() == nil then TaskModel.Instance.wineRed = false end
end

local function claimMeal(id)
    TaskModel.Instance:FinishTask(id, function(data)
        local awards = data and data["awards"]
        if awards ~= nil then GetSomethingView.showAwardEntries(awards["del"]) end
        settleMealBadge()
        redraw()
    end)
end

local function mealRows()
    local rows = {}
    local waiting = waitingMeal()
    local tasks = ConfigManager.instance.taskDic
    for _, id in ipairs(MEALS) do
        if tasks:ContainsKey(id) then
            local row = tasks:getItem(id)
            local task = mealTask(id)
            local entry = { title = row.name, awards = parse(row.awards) or {},
                            progress = text("UI_ev_mealFrom", string.format("%02d:00", number(row.needCount))) }
            if id == waiting then
                entry.state = "ready"
                entry.act = function() claimMeal(id) end
            elseif task ~= nil and task.status == MEAL_CLAIMED then
                entry.state = "done"
            else
                entry.state = "later"
                entry.caption = text("UI_ev_mealLater")
            end
            rows[#rows + 1] = entry
        end
    end
    return rows
end

-- Each page: its tab's text, its description, its rows, and whether it is offered now.
local PAGES = {
    [0] = { key = "UI_ev_tabWeek", desc = "UI_ev_descWeek", rows = signInRows },
    [6] = { key = "UI_ev_tabMonth", desc = "UI_ev_descMonth", rows = monthRows },
    [2] = { key = "UI_ev_tabLevel", activity = 3, rows = levelRows,
            offered = function() return activity(3) ~= nil and now() < number(activity(3).endtime) end },
    [3] = { key = "UI_ev_tabArena", activity = 4, rows = arenaRows,
            offered = function() return activity(4) ~= nil end },
    [4] = { key = "UI_ev_tabTiers", activity = 2, rows = rechargeTierRows,
            offered = function() return activity(2) ~= nil and activity(2).endtime == "1" end },
    [5] = { key = "UI_ev_tabFund", activity = 5, rows = fundRows,
            offered = function() return activity(5) ~= nil end },
    [7] = { key = "UI_ev_tabTotal", timedType = 6, rows = rechargeTotalRows,
            offered = function() return #runningOfType(6) > 0 end },
    [8] = { key = "UI_ev_tabDaily", timedType = 7, rows = dailyRows,
            offered = function() return #runningOfType(7) > 0 end },
    [1] = { key = "UI_ev_tabMeals", desc = "UI_ev_descMeals", rows = mealRows,
            offered = function() return #mealRows() > 0 end },
}

local function isOffered(page)
    local info = PAGES[page]
    return info ~= nil and (info.offered == nil or info.offered())
end

local function hasWaitingRow(page)
    for _, row in ipairs(PAGES[page].rows()) do
        if row.state == "ready" then return true end
    end
    return false
end

---------------------------------------------------------------------------------------------------------------------
-- The screen

local function label(object, path, value)
    local found = object:find(path)
    if found ~= nil then found:getComponent("Label").text = value end
end

local function show(object, path, isShown)
    local found = object:find(path)
    if found ~= nil then found:setActive(isShown) end
end

local function onClick(object, handler)
    local button = object:getComponent("Button")
    button:setOnClick(handler)
    return button
end

local function captionOf(row)
    if row.caption then return row.caption end
    if row.state == "done" then return text("UI_got") end
    if row.state == "topUp" then return text("UI_ev_topUp") end
    if row.state == "later" then return text("UI_ev_notYet") end
    return text("UI_task_btn_1")
end

-- The description of a timed page says how long its event has left.
local function describePage(page)
    local info = PAGES[page]
    if info.timedType ~= nil then
        local event = runningOfType(info.timedType)[1]
        if event == nil then return "" end
        local desc = localised("config_activity", "desc", activity(event.id))
        return desc .. "\n" .. text("UI_ev_endsIn", TimeFormatUtil.FormatTimeToRemain(number(event.data["end"]) - now()))
    end
    if info.activity ~= nil then return localised("config_activity", "desc", activity(info.activity)) end
    return text(info.desc)
end

local function drawAwards(rowObject, awards)
    for slot = 0, 2 do
        local icon = rowObject:find("award_" .. slot)
        local award = awards[slot + 1]
        icon:setActive(award ~= nil)
        if award ~= nil then
            local item = icon:getComponent("ItemRender")
            item:SetInfo(number(award.id), number(award.type))
            item:SetLabel("x" .. tostring(award.count))
            item:AddEquipTips()
        end
    end
end

local function drawRow(rowObject, row)
    label(rowObject, "label_name", row.title)
    label(rowObject, "label_progress", row.progress or row.note or "")
    drawAwards(rowObject, row.awards or {})
    local buttonObject = rowObject:find("btn_get")
    label(buttonObject, "Label", captionOf(row))
    show(buttonObject, "diamond", row.state == "buy" and row.price ~= nil)
    local button = onClick(buttonObject, function()
        if row.act then row.act() end
        if row.state == "topUp" then LotteryController.instance:showLottery(2, false) end
    end)
    button.interactable = row.state == "ready" or row.state == "buy" or row.state == "topUp"
    show(rowObject, "mark_done", row.state == "done")
end

-- All that the rows are drawn from but the tables. The tables read from the server's texts are the same while the
-- texts are (parse).
local function drawnFrom()
    local parts = { tostring(json_userSevenData), tostring(activityData), ActivityModel.instance.luaUserLevelUpAward,
                    ActivityModel.instance.luaUserBattleAwards, ActivityModel.instance.luaUserJiJinAwards,
                    tostring(VIPModel.instance.perVipExp), VIPModel.instance.userRechargeAwards,
                    tostring(TaskModel.Instance.taskWine), tostring(now()) }
    for _, id in ipairs(MEALS) do
        local task = mealTask(id)
        parts[#parts + 1] = task and tostring(task.status) or "-"
    end
    return table.concat(parts, "\n")
end
local shownFrom = nil

showPage = function(page)
    if not isOffered(page) then page = 0 end
    settleMealBadge()
    shownPage = page
    local tabs = screen:find("tabs")
    for index, tabPage in ipairs(TAB_ORDER) do
        local tab = tabs:find("tab_" .. (index - 1))
        tab:setActive(isOffered(tabPage))
        show(tab, "tab_on", tabPage == page)
        show(tab, "badge", isOffered(tabPage) and hasWaitingRow(tabPage))
    end
    label(screen, "label_page", text(PAGES[page].key))
    label(screen, "label_desc", describePage(page))

    local grid = screen:find("Scroll View/Grid")
    for index = grid.childCount - 1, 0, -1 do
        local old = grid:childAt(index)
        old:setActive(false)
        old:destroy()
    end
    local pattern = screen:find("row")
    local rows = PAGES[page].rows()
    for index, row in ipairs(rows) do
        if index > ROWS_SHOWN then break end
        local copy = pattern:clone(grid)
        copy.name = "row_" .. (index - 1)
        copy:setActive(true)
        drawRow(copy, row)
    end
    show(screen, "label_none", #rows == 0)
    grid:getComponent("Grid"):reposition()
    screen:find("Scroll View"):getComponent("ScrollView"):resetPosition()
    shownFrom = drawnFrom()
end

function showActivity(serverTime, onShown, onClosed, page)
    if screen ~= nil and isAlive(screen) then screen:destroy() end
    screen = DynamicScript.LoadAndAdd(TEMPLATE, SceneObject.findActive("anchor_main"))
    closeHandler = onClosed
    label(screen, "label_title", text("UI_activity_center"))
    label(screen, "btn_close/Label", text("UI_common_btn_0"))
    for index, tabPage in ipairs(TAB_ORDER) do
        local tab = screen:find("tabs/tab_" .. (index - 1))
        label(tab, "Label", text(PAGES[tabPage].key))
        onClick(tab, function() showPage(tabPage) end)
    end
    onClick(screen:find("btn_close"), function()
        screen:destroy()
        screen = nil
        local closed = closeHandler
        closeHandler = nil
        if closed then closed() end
    end)
    showPage(page or 0)
    onShown()
    -- What was fetched at the start may have changed since: draw it again as the server has it now, unless it is
    -- what the screen shows.
    getUserSevenDayAward(function()
        GetUserActivity(function()
            ActivityModel.instance:GetUserLevelUpAward(function()
                ActivityModel.instance:GetUserArenaLiBao(function()
                    ActivityModel.instance:GetUserChengZhangJiJin(function()
                        if drawnFrom() ~= shownFrom then redraw() end
                        onShown()
                    end)
                end)
            end)
        end)
    end)
end

-- Once a second the timed pages count down.
function update(serverTime)
    if screen == nil or not isAlive(screen) or serverTime == lastSecond then return end
    lastSecond = serverTime
    if PAGES[shownPage].timedType ~= nil then label(screen, "label_desc", describePage(shownPage)) end
end

-- The town's icons of the events: none beyond its own buttons.
function showGrid(container, serverTime)
end

-- Tells other modules which content they were downloaded with.
return {name = "development"}

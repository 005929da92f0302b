-- Special actions that are worked out as a buff takes hold. An empty text is asked for again later.

local MORE_DAMAGE = "45_%.2f"

-- Fury.
function buff_special_14016(buff)
    local carrier = buff.bufferAddTo
    return carrier and MORE_DAMAGE:format(0.5 * (1 - carrier.hpPrecent)) or ""
end

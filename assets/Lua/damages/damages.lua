-- The rules of fights that the tables cannot express. A fight calls a function here when one has the name it asks for.
-- Fights are replayed, so a hook keeps no state of its own and takes its chances from the fighter's rand().

local AUTOMATIC = 40
local CHAOS = 5
local ENEMY_SIDE, EVERY_TARGET = 2, 2
local CROWD = 3
local PATIENT_TURNS, IMPATIENCE = 20, 0.1

-- The methods that the hooks call most, taken once from their classes: reading one from each object at each call
-- costs as much as the call itself.
local livingEnemies, blockSpecialAction = RoleStateMachine.livingEnemies, RoleStateMachine.blockSpecialAction
local getSkills, getAtkType = FightRoleModel.getSkills, FightRoleModel.getAtkType
local canUse = FightSkillModel.canUse

-- Left to itself, the main character meets a crowd with a skill that reaches all of it.
local function sweepCrowd(machine)
    local fighter = machine.frm
    if fighter.NormalFirst ~= AUTOMATIC then return false end
    local enemies = livingEnemies(machine)
    if #enemies < CROWD then return false end
    local target = enemies[1]

    local skills = getSkills(fighter)
    for index = 1, #skills do
        local skill = skills[index]
        if skill == nil then break end
        -- Few skills reach every target, so that is asked first.
        if skill.targetNum == EVERY_TARGET and skill.target == ENEMY_SIDE and canUse(skill) then
            fighter.selectSkill = skill
            fighter.selectTarget = target
            return true
        end
    end
    return false
end

roleSelectSkillAndTarget_2 = sweepCrowd
roleSelectSkillAndTarget_3 = sweepCrowd
roleSelectSkillAndTarget_7 = sweepCrowd

-- Aldric's Sword of Dawn.
function damage_200010(attacker, target, amount)
    return getAtkType(target) == CHAOS and amount * 1.3 or amount
end

-- Pip's Short Circuit.
function skill_end_200066(fighter)
    local team = fighter.ownTeam
    if team.currentMp == 0 then
        team:addMp(1)
        team:refreshMP()
    end
end

-- A blow that meets a shield counts as blocked. And since two healers could otherwise fight for ever, a fighter who has
-- had many turns hits harder with each further one.
function final_damage(attacker, target, amount)
    if not attacker then return amount end
    if target.currentShield > 0 then blockSpecialAction(attacker.rsm, target.rsm) end
    local lateTurns = attacker.currentRound - PATIENT_TURNS
    if lateTurns <= 0 then return amount end
    return amount * (1 + IMPATIENCE * lateTurns)
end

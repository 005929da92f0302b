#pragma once

namespace velmora {

class SceneObject;
class TeamModel;

/// Shows the flag of the side's guild, whose tooltip lists the guild's bonuses; hides it for a side without a guild.
void installOneFlag(SceneObject& flag, const TeamModel& team);

}  // namespace velmora

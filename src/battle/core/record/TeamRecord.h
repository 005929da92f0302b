#pragma once

#include <memory>

#include "battle/core/Forward.h"

// A team's entry of a fight record, after its type byte: all that is needed to build the same fighters again.
namespace velmora {

class RecordReader;
class RecordWriter;

void writeTeam(RecordWriter& out, const TeamModel& team, bool isLeft);
std::shared_ptr<TeamModel> readTeam(RecordReader& in);

}  // namespace velmora

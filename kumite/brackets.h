#pragma once
// The bracket forms of one individual kumite event (a KumiteIndividual record), each the form
// of its bracket list:
//   UpdateKumiteIndividual4   4 competitors
//   UpdateKumiteIndividual    8 competitors, with the GO button
//   UpdateKumiteIndividual16  16 competitors in two pools
// They follow the live-form conventions; their own logic is the winner boxes of each bout.
#include <string>
#include <vector>

#include "framework/core/window.h"
#include "kumite/winner_boxes.h"
#include "live/live_form.h"

namespace zrv::kumite {

const std::vector<std::string>& bracket_forms();
WindowLayout bracket_layout(const std::string& procedure);
live::FormDeclaration bracket_declaration(const std::string& procedure);
const std::vector<BoxRule>& bracket_boxes(const std::string& procedure);
// A position of a bracket form's charts: the tab it stands on, its column in the chart (0: the
// first), its prompt and its four fields (name, dojo, points, win box).
struct ChartPosition {
    std::string tab, prompt, name, dojo, points, win;
    int column = 0;
};
std::vector<ChartPosition> bracket_chart(const std::string& procedure);
// The boxes in the order the form applies them once as it opens.
const std::vector<std::string>& bracket_setup_order(const std::string& procedure);

}  // namespace zrv::kumite

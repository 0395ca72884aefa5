// Every facial stage's guide table, as the stages' guide files (<Stage>Guide.cpp beside this
// one) register them before main.

#include "support/MonkeyGuide.h"

#include <vector>

namespace testing_support {

namespace {

std::vector<const GuideStage*>& registeredStages() {
    static std::vector<const GuideStage*> stages;
    return stages;
}

}  // namespace

GuideStageRegistrar::GuideStageRegistrar(const GuideStage& stage) { registeredStages().push_back(&stage); }

const GuideStage* guideStageFor(const std::string& scene) {
    for (const GuideStage* stage : registeredStages())
        if (scene == stage->scene) return stage;
    return nullptr;
}

}  // namespace testing_support

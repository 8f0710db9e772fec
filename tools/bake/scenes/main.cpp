#include "bake/frame/Program.h"
#include "bake/scenes/ScenesStep.h"

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::PlanScenes);
}

/*
 * Hands the sound plan to RunProgram and returns its result.
 */
#include "bake/frame/Program.h"
#include "bake/sound/SoundStep.h"

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::PlanSound);
}

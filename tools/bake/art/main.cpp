/*
 * Bakes the drawings by handing PlanArt to the shared runner.
 */
#include "bake/art/ArtStep.h"
#include "bake/frame/Program.h"

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::PlanArt);
}

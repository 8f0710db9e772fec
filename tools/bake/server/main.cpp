#include "bake/frame/Program.h"
#include "bake/server/ServerStep.h"

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::PlanServer);
}

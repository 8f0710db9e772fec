/*
 * Hands the tables plan to RunProgram and returns its result.
 */
#include "bake/frame/Program.h"
#include "bake/tables/TablesStep.h"

int main(int argc, char** argv) {
    return Bake::RunProgram(argc, argv, Bake::PlanTables);
}

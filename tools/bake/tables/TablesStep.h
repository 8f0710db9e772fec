#pragma once

namespace Bake {

class Step;

/// Writes every table twice: built in, and into the bundle "CSVData". A table is assets/tables/<Table>.csv followed by
/// the rows of the files in assets/tables/<Table>/ and of those that other steps left in work/tables/<Table>/.
void PlanTables(Step& step);

}  // namespace Bake

#pragma once

#include <string>

#include "data/csv/CSVTable.h"

namespace Lumo {

/// A row of the content server's download list.
struct BundleDownloadInfoCSVData {
    static CSVColumns<BundleDownloadInfoCSVData> Columns();

    int Index = 0;
    std::string DownloadBundleName;
};

}  // namespace Lumo

/*
 * Sorting first puts equal findings side by side, where unique can drop repeats.
 */
#include "content/Finding.h"

#include <algorithm>

void sortFindings(std::vector<Finding>& findings) {
    std::sort(findings.begin(), findings.end());
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
}

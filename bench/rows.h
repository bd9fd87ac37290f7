#pragma once

#include <string>

/// The rows of the benchmark. Each returns its ratio, and writes the figures behind it to stderr.
namespace bench {

double ReferenceFrame();
double HeaviestFrame();
double Step();
double Scaling();

// These measure processes of their own.

double Start();
double Load();
double Memory();
double Growth();

/// What such a process does: the errand of this name. Throws for an unknown one.
void RunErrand(const std::string& name);

} // namespace bench

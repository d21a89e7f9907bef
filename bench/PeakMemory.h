#pragma once

// The resident-set high-water mark of this process, so that each measurement
// can report the most memory it needed at once.
namespace PeakMemory {

// Starts a new high-water mark from the present resident size (Linux lets a
// process reset its own VmHWM). Where that is refused the mark keeps counting
// from the start of the process, which can only overstate the figure.
void Reset();

// The high-water mark in megabytes (VmHWM, or getrusage's maxrss without /proc).
double Megabytes();

// The most the process held since it started.
double ProcessMegabytes();

} // namespace PeakMemory

#pragma once

#include "base/Text.h"
#include "export/ChartRequest.h"
#include "export/RunReading.h"

#include <optional>

#include <string>
#include <vector>

namespace tolvane {

// Something that keeps a request from being played and drawn as asked, or that a maker should
// look at: the message, the file it is about (bytes; empty for none), how to mend it where
// Tolvane can tell (an empty Text for none), and whether it blocks the run.
struct RunProblem {
    Text message;
    std::string path;
    Text fix;
    bool blocking = true;
};

// Every problem of `request` at once, each file read and checked on its own, then the whole run
// read as RunChartRequest reads it when nothing blocks it. Beside what is wrong it tells what
// does not fit the flute: a gauge file that ends more than 2 % from the flute's length, and a
// flute length given more than a semitone from the length's pitch length. When nothing blocks the
// request and `read` is given, it holds what the run reads.
std::vector<RunProblem> ProblemsOf(const ChartRequest& request,
                                   std::optional<RunInputs>* read = nullptr);

// Where `measured`, the gauge file of a request for one length, ends far from that flute's bottom
// end (more than 2 % of its length, and not a bamboo left long to be cut to pitch): the length in
// sun whose pitch length lies nearest its end, and that end in mm. None when it ends where it
// should or the request is of several lengths. Without `measured`, the request's gauge file is
// read for it; none when it cannot be.
struct GaugeLength {
    int sun = 0;
    double endMm = 0;
};
std::optional<GaugeLength> LengthTheGaugeFits(const ChartRequest& request,
                                              const MeasuredBore& measured);
std::optional<GaugeLength> LengthTheGaugeFits(const ChartRequest& request);

} // namespace tolvane

// A catalogue section the simulated host knows by name (createSectionElement).
#pragma once

struct SimSection
{
    double width = 0.0;
    double height = 0.0;
    // The status code a creation of the section leaves: -1 success; any other code stands for
    // a host that made the member but could not finish it.
    int statusCode = -1;
};

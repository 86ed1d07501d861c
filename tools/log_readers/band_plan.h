#pragma once

// The amateur bands of the ADIF band list up to 13 cm, by their ADIF names ("80m").

#include <string>

// The band that holds a frequency in Hz; "" outside every band.
std::string BandOfFrequency(unsigned int hz);

// The lower edge of a band in Hz (3500000 for "80m"); 0 for a name that is no band.
unsigned int BandLowerEdge(const std::string& band);

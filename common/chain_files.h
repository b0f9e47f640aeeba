// The files each program keeps in its working directory: its options, labels,
// parameter files, transfer files and dumps. A chain runs both programs in one
// folder, so each refuses the other's files as its results file as well as its own.
#pragma once

namespace common {

inline constexpr const char* kaldu_files[] = {
    "PARA.TXT",    "TEXT_OUT.TXT", "INPUT01.TXT", "INPUT02.TXT", "INPUT03.TXT", "INPUT04.TXT", "INPUT05.TXT",
    "INPUT06.TXT", "INPUT08.TXT",  "INPUT09.TXT", "INPUT10.TXT", "INPUT13.TXT", "INPUT14.TXT", "INPUT16.TXT",
    "INPUT17.TXT", "INPUT18.TXT",  "INPUT19.TXT", "INPUT20.TXT", "INPUT26.TXT", "INPUT34.TXT", "INPUT35.TXT",
    "INPUT36.TXT", "T.TXT",        "FROM1_3.TXT", "CHECK"};

inline constexpr const char* kalmi_files[] = {
    "PARAD.TXT",   "TEXTD_OUT.TXT", "INPUT07.TXT", "INPUT11.TXT", "INPUT12.TXT", "INPUT15.TXT",
    "INPUT21.TXT", "INPUT22.TXT",   "INPUT23.TXT", "INPUT24.TXT", "INPUT25.TXT", "INPUT27.TXT",
    "INPUT28.TXT", "INPUT29.TXT",   "INPUT30.TXT", "INPUT31.TXT", "INPUT32.TXT", "INPUT33.TXT",
    "INPUT37.TXT", "INPUT38.TXT",   "T.TXT",       "FROM1_3.TXT", "CHECKDhelp",  "CHECKD"};

} // namespace common

#ifndef CMD_CMD_H
#define CMD_CMD_H

#include "cmd/CMDlineParser.h"

#endif

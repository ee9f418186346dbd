#ifndef CMD_CMD_H
#define CMD_CMD_H

#include "cmd/CMDextraParamDescription.h"
#include "cmd/CMDlineFlag.h"
#include "cmd/CMDlineParser.h"

#endif

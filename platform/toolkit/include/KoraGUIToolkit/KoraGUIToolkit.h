#pragma once

#include "KoraGUIToolkit/CFile.h"
#include "KoraGUIToolkit/CGenericDS.h"
#include "KoraGUIToolkit/CUiSingleton.h"
#include "KoraGUIToolkit/GuiCodec.h"
#include "KoraGUIToolkit/TargetPath.h"
#include "KoraGUIToolkit/XmlEncoding.h"

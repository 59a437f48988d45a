/*
 * Gives each tools interface the identity a query names it by, and defines the pointer that
 * GetService queries.
 */
#include "ToolsAPI.h"

namespace toolsapi {

using vcl::TGUID;

const TGUID IOTAProject::IID = TGUID::FromString("{16137D24-F068-42C0-879F-18AB934A53FC}");
const TGUID IOTANotifier::IID = TGUID::FromString("{F17A7BCF-E07D-11D1-AB0B-00C04FB16FB3}");
const TGUID IOTAIDENotifier::IID = TGUID::FromString("{E052204F-ECE9-11D1-AB19-00C04FB16FB3}");
const TGUID IOTAIDENotifier50::IID = TGUID::FromString("{AC7D29F1-D9A9-11D2-A8C1-00C04FA32F53}");
const TGUID IOTAServices::IID = TGUID::FromString("{0044BB24-425D-D611-9CF1-00C04FA06AFC}");
const TGUID IOTAPackageServices::IID = TGUID::FromString("{26EB0E4D-F97B-11D1-AB27-00C04FB16FB3}");
const TGUID INTAServices::IID = TGUID::FromString("{C17B3DF1-DFE5-11D2-A8C7-00C04FA32F53}");

// Null before any start-up code runs, since a null pointer needs no initializer at run time.
vcl::IInterface* BorlandIDEServices = nullptr;

} // namespace toolsapi

#pragma once

// The whole library. Each header also compiles alone.

#include <vornproto/classes.h>
#include <vornproto/framework/core/console.h>
#include <vornproto/framework/core/dll_module.h>
#include <vornproto/framework/core/exception.h>
#include <vornproto/framework/core/files.h>
#include <vornproto/framework/core/log.h>
#include <vornproto/framework/core/process.h>
#include <vornproto/framework/core/time.h>
#include <vornproto/net/cmd_info.h>
#include <vornproto/net/proxy_socket.h>
#include <vornproto/net/server_socket.h>
#include <vornproto/net/service_system.h>
#include <vornproto/net/session.h>
#include <vornproto/net/udp_socket.h>
#include <vornproto/records/account.h>
#include <vornproto/util/confuse.h>
#include <vornproto/util/constants.h>
#include <vornproto/util/date_time.h>
#include <vornproto/util/utility.h>
#include <vornproto/wire/analyser.h>
#include <vornproto/wire/define.h>

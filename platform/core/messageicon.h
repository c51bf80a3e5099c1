// The icons a message box can carry.
#pragma once

enum class MessageIcon { None, Information, Exclamation, Critical };

#pragma once

#include <deque>
#include <functional>

#include "drive/arguments.h"
#include "platform/automation/automation.h"

// One thing that the user does. The program handles each before the next is done.
using Action = std::function<automation::Problem()>;
using Actions = std::deque<Action>;

// What the acting step of that name consists of; nothing when there is no such step.
std::optional<Actions> PlanStep(const std::string& name, Arguments arguments);

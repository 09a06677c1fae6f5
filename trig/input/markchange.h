#pragma once

// What a double click on a modulus mark did to it.
enum class MarkChange { None, Joined, Unjoined };

#pragma once

namespace terravox {

class Laptop;

/// The five computers, their recipes and the names older worlds stored them by.
void define_computers(Laptop& laptop);

}  // namespace terravox

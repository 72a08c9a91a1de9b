# Hardens the program and the libraries it is made of as Debian hardens its packages. The
# toolchain already gives PIE and partial RELRO; this adds checked string and memory functions
# (where optimisation lets the compiler see buffer sizes) and full RELRO.
set(PRISMEL_PROGRAM_PARTS prismel_core prismel_portable prismel_qt prismel)
foreach(target IN LISTS PRISMEL_PROGRAM_PARTS)
  # Undefined first, so a compiler that defines its own level warns of no redefinition. Only
  # optimised builds: without optimisation there is nothing to check and the compiler warns.
  target_compile_options(${target} PRIVATE
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endforeach()
target_link_options(prismel PRIVATE LINKER:-z,now)

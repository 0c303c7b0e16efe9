# purge_sample: the read-back proof of a purge (plan, digest, checks); portable.
find_package(Threads REQUIRED)
add_library(purge_sample STATIC sample.cpp)
target_link_libraries(purge_sample PUBLIC blanquet_options Threads::Threads)

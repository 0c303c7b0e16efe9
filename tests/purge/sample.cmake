blanquet_test(purge_sample_test
  SOURCES sample_test.cpp
  LIBS purge_sample)

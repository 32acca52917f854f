-- Edition of the shipped dictionary: raise it whenever the data changes, so that an
-- older qmedo.db beside the executable is replaced at the next build.
PRAGMA user_version = 5;

// Anchor for the compiled-in resources.

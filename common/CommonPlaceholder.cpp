// Keeps the library non-empty while its units are being written.
int CommonPlaceholder() { return 0; }

// Keeps the library non-empty while its units are being written.
int PortPlaceholder() { return 0; }

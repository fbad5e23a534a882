int GetNumberOfColors() { return 24; }

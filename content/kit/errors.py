class ContentError(Exception):
    """A fault in the content's sources, told in a sentence that names what to mend."""

"""The shape files: the physics bodies of every block's parts, check points and debris."""

from kit.files import write_plist

from battle.board.outlines import BALL_RADIUS, HALF_WIDTH, SHAPES, block_file, direction, disc, plus, strip

CAP_DEPTH = 26  # how far a check point reaches into its arm
OVERHANG = 10  # and how far beyond the arm's end
SIDE_OVERHANG = 5
# Less than the out-sensor is wider than the blade: it has to be on the ball before the blade has both check points.
BALL_OVERHANG = 3
CORE_RADIUS = 12


def point_text(point, scale):
    return f"{{ {point[0] / scale:.3f},{point[1] / scale:.3f} }}"


def body(sensor, **outline):
    fixture = {"density": 1.0, "friction": 0.2, "restitution": 0.3, "filter_categoryBits": 1, "filter_groupIndex": 0,
               "filter_maskBits": 1, "isSensor": sensor, "userdataCbValue": 0, **outline}
    return {"anchorpoint": "{ 0.5,0.5 }", "fixtures": [fixture]}


def polygons(pieces, scale=1, sensor=False):
    return body(sensor, fixture_type="POLYGON", polygons=[[point_text(point, scale) for point in piece] for piece in pieces])


def circle(centre, radius, scale=1, sensor=False):
    return body(sensor, fixture_type="CIRCLE", circle={"radius": radius / scale, "position": point_text(centre, scale)})


def cap(end, inner):
    """The check point at one end of a line. One of its two pieces is flush with the arm, so that the blade leaves it with
    the arm: a block that needs another cut then counts the touch again, however tightly the stroke turns round."""
    outward = direction(inner, end)
    flush = strip([plus(end, outward, -CAP_DEPTH), end])
    wide = HALF_WIDTH + SIDE_OVERHANG
    return flush + strip([plus(end, outward, -CAP_DEPTH), plus(end, outward, OVERHANG)], -wide, wide)


def bodies_of(shape):
    """By the end of their names."""
    scale = shape.scale
    yield "1_break1", circle(shape.heart, CORE_RADIUS, scale)
    if shape.is_ball:
        yield "1", circle((0, 0), BALL_RADIUS, scale)
        for point in (1, 2):
            yield f"1_sensor{point}", circle((0, 0), BALL_RADIUS + BALL_OVERHANG, scale, sensor=True)
        return
    for part, line in enumerate(shape.lines, 1):
        yield f"{part}", polygons(strip(line), scale)
        yield f"{part}_sensor1", polygons(cap(line[-1], line[-2]), scale, sensor=True)
        yield f"{part}_sensor2", polygons(cap(line[0], line[1]), scale, sensor=True)
    for piece, splinter in enumerate(shape.splinters, 2):
        yield f"1_break{piece}", polygons([splinter], scale)


def shape_file(path, bodies):
    write_plist(path, {"metadata": {"format": 1, "ptm_ratio": 32}, "bodies": bodies})


def build():
    for number, shape in SHAPES.items():
        shape_file(block_file(number, ".plist"), {f"block{number}_{name}": body for name, body in bodies_of(shape)})


def build_prototype():
    """The developers' square that breaks into four when its middle is cut."""
    square = disc(70, 4)
    quarters = {f"TestAllBlock{n:02}": polygons([[(0, 0), square[n - 1], square[n]]]) for n in range(4)}
    shape_file("TestBlock/TestAllBlock.plist",
               {"TestAllBlock": polygons([square]), "TestAllBlockCenser": circle((0, 0), 20, sensor=True), **quarters})

// A sparkline as wide as its place, drawn again when that width changes.
import { Sparkline } from './Sparkline';
import { useMeasuredWidth } from './use-measured-width';

export type FittedSparklineProps = {
  values: (number | null)[];
  label: string;
  height?: number;
  min?: number;
  colour?: string;
};

export function FittedSparkline({ values, label, height = 40, min = 0, colour }: FittedSparklineProps) {
  const { ref, width } = useMeasuredWidth<HTMLDivElement>();
  return (
    <div ref={ref} class="fitted-sparkline" style={{ height: `${height}px` }}>
      {width !== null && (
        <Sparkline values={values} width={width} height={height} label={label} min={min} {...(colour ? { colour } : {})} />
      )}
    </div>
  );
}

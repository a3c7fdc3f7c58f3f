// The margin a selling price leaves over the cost, in percent with one
// decimal; null when there is no selling price to take it from.
export function activeMargin(selling: number, cost: number): string | null {
  if (!(selling > 0)) return null
  return (((selling - cost) / selling) * 100).toFixed(1)
}

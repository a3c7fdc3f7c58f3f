// The text with every case-insensitive occurrence of the query marked; both
// are plain text, so a query like "(" or "<b>" is matched literally.
export function Highlighted({ text, query }: { text: string; query: string }) {
  if (query === '') return <>{text}</>
  const lower = text.toLowerCase()
  const wanted = query.toLowerCase()
  const parts: React.ReactNode[] = []
  let from = 0
  for (let at = lower.indexOf(wanted); at >= 0; at = lower.indexOf(wanted, from)) {
    if (at > from) parts.push(text.slice(from, at))
    parts.push(<mark key={at}>{text.slice(at, at + wanted.length)}</mark>)
    from = at + wanted.length
  }
  parts.push(text.slice(from))
  return <>{parts}</>
}

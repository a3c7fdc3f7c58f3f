import type { CSSProperties } from 'react'

// A print document shown as it will print. Its own scripts may run (the raster
// step draws with one), but without allow-same-origin it has an opaque origin:
// it cannot reach the page, its storage or the host bridge.
export function PreviewFrame({ title, document, className, style }: { title: string; document: string; className?: string; style?: CSSProperties }) {
  return <iframe title={title} className={className} style={style} sandbox="allow-scripts" srcDoc={document} />
}

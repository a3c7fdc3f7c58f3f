import { Fragment } from 'react'

// Service texts shown one after another with our separator between them, each
// in its own `<bdi>`; empty ones are left out.
export function JoinedTexts({ texts, separator = ' · ' }: { texts: readonly (string | null | undefined | false)[]; separator?: string }) {
  const shown = texts.filter((text): text is string => typeof text === 'string' && text !== '')
  return (
    <>
      {shown.map((text, index) => (
        <Fragment key={index}>
          {index > 0 && separator}
          <bdi>{text}</bdi>
        </Fragment>
      ))}
    </>
  )
}

import { useCallback, type InputHTMLAttributes, type ReactNode } from 'react'

type BoxAttributes = Omit<InputHTMLAttributes<HTMLInputElement>, 'type' | 'children'>

// A box with its words is one label, so a click on the words ticks it and the
// words are its name; a box alone in a table cell is named by `aria-label`.
export type CheckboxProps = BoxAttributes & { indeterminate?: boolean } & ({ label: ReactNode } | { label?: undefined; 'aria-label': string })

export function Checkbox({ label, indeterminate = false, className = '', ...input }: CheckboxProps) {
  // `indeterminate` is a property of the element only; no attribute sets it.
  const mark = useCallback((box: HTMLInputElement | null) => {
    if (box) box.indeterminate = indeterminate
  }, [indeterminate])
  if (label === undefined) return <input ref={mark} type="checkbox" className={`kit-checkbox__box ${className}`} {...input} />
  return (
    <label className={`kit-checkbox ${className}`}>
      <input ref={mark} type="checkbox" className="kit-checkbox__box" {...input} />
      <span className="kit-checkbox__label">{label}</span>
    </label>
  )
}

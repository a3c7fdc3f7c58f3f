import { useEffect, useRef, useState } from 'react'

// An open/closed drop-down that a click outside its box closes.
export function useDropdown<T extends HTMLElement>() {
  const [open, setOpen] = useState(false)
  const box = useRef<T>(null)
  useEffect(() => {
    if (!open) return
    const onClick = (event: MouseEvent): void => {
      if (!box.current?.contains(event.target as Node)) setOpen(false)
    }
    document.addEventListener('mousedown', onClick)
    return () => {
      document.removeEventListener('mousedown', onClick)
    }
  }, [open])
  return { open, setOpen, box }
}

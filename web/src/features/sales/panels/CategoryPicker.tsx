import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { SearchBar } from '../../../kit/SearchBar.tsx'

export interface CategoryChoice {
  id: string
  name: string
  count?: number
}

interface CategoryPickerProps {
  categories: readonly CategoryChoice[]
  // "all" or a category id.
  selected: string
  onSelect: (id: string) => void
  allCount: number
}

const Shown = 8

export function CategoryPicker({ categories, selected, onSelect, allCount }: CategoryPickerProps) {
  const [open, setOpen] = useState(false)
  const [search, setSearch] = useState('')
  const needle = search.trim().toLowerCase()
  const found = needle === '' ? categories : categories.filter((category) => category.name.toLowerCase().includes(needle))
  const choose = (id: string) => {
    // Choosing "all" again opens the full list.
    if (id === 'all' && selected === 'all') {
      setOpen(true)
      return
    }
    onSelect(id)
    setOpen(false)
  }
  return (
    <div className="pos-categories" role="group" aria-label="Categories">
      <Button size="sm" selected={selected === 'all'} onClick={() => { choose('all') }}>
        All Categories ({allCount})
      </Button>
      {categories.slice(0, Shown).map((category) => (
        <Button key={category.id} size="sm" selected={selected === category.id} onClick={() => { choose(category.id) }}>
          {category.name}
        </Button>
      ))}
      {categories.length > Shown && (
        <Button size="sm" variant="ghost" onClick={() => { setOpen(true) }}>
          More...
        </Button>
      )}
      <Modal open={open} onClose={() => { setOpen(false) }} title="Select Category" width="md">
        <SearchBar value={search} onChange={setSearch} placeholder="Search categories..." />
        <div className="pos-category-list">
          {found.map((category) => (
            <Button key={category.id} selected={selected === category.id} onClick={() => { onSelect(category.id); setOpen(false) }}>
              {category.name}
              {category.count !== undefined && <span className="pos-muted"> ({category.count})</span>}
            </Button>
          ))}
        </div>
      </Modal>
    </div>
  )
}

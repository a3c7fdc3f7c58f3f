import { useState, type ComponentType, type ReactNode } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { ConfirmDialog } from '../../../kit/ConfirmDialog.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { SearchBar } from '../../../kit/SearchBar.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { HotelService, type PropertyKind } from '../hotelService.ts'
import type { Lookups, Property } from '../hotelReaders.ts'
import type { PropertyTabProps } from './tabs/propertyTab.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'

// One kind of property record: its rows, columns, form and saved body.
export interface PropertyKindView<Row extends { id: number }> {
  kind: PropertyKind
  singular: string
  rows: (property: Property) => Row[]
  columns: readonly { title: string; cell: (row: Row, property: Property) => ReactNode }[]
  searched: (row: Row) => readonly (string | number)[]
  nameOf: (row: Row) => string
  blank: () => Row
  Fields: ComponentType<{ value: Row; onChange: (row: Row) => void; property: Property; lookups: Lookups }>
  bodyOf: (row: Row) => { id: number } & Record<string, unknown>
  refusal?: (row: Row, lookups: Lookups) => string | null
  note?: string
}

const capital = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1)

export function PropertyList<Row extends { id: number }>({ view, property, lookups, action, reload }: PropertyTabProps & { view: PropertyKindView<Row> }) {
  const [search, setSearch] = useState('')
  const [editing, setEditing] = useState<Row | null>(null)
  const [refusal, setRefusal] = useState<string | null>(null)
  const [deleting, setDeleting] = useState<Row | null>(null)
  const wanted = search.trim().toLowerCase()
  const rows = view.rows(property).filter((row) => view.searched(row).some((value) => String(value).toLowerCase().includes(wanted)))

  const save = async (row: Row): Promise<void> => {
    const refused = view.refusal?.(row, lookups) ?? null
    setRefusal(refused)
    if (refused !== null) return
    if (await action.start({ run: () => HotelService.saveProperty(view.kind, view.bodyOf(row)), reload, success: () => `${capital(view.singular)} saved.` })) setEditing(null)
  }
  const remove = async (row: Row): Promise<void> => {
    await action.start({ run: () => HotelService.deleteProperty(view.kind, row.id), reload, success: () => `${capital(view.singular)} deleted.` })
    setDeleting(null)
  }

  return (
    <div className="hotel-tab">
      <div className="hotel-actions">
        <SearchBar value={search} onChange={setSearch} placeholder="Search code, number or description" />
        <Button variant="primary" disabled={action.running} onClick={() => { setRefusal(null); setEditing(view.blank()) }}>
          New {view.singular}
        </Button>
      </div>
      <Table label={`${capital(view.singular)}s`}>
        <TableHead titles={[...view.columns.map((column) => column.title), '']} />
        <tbody>
          {rows.map((row) => (
            <tr key={row.id}>
              {view.columns.map((column) => (
                <td key={column.title}>{column.cell(row, property)}</td>
              ))}
              <td className="hotel-actions">
                <Button size="sm" disabled={action.running} onClick={() => { setRefusal(null); setEditing(row) }}>
                  Edit
                </Button>
                <Button size="sm" disabled={action.running} onClick={() => { setDeleting(row) }}>
                  Delete
                </Button>
              </td>
            </tr>
          ))}
        </tbody>
      </Table>
      {editing && (
        <FormDialog
          open
          title={`${editing.id === 0 ? 'New' : 'Edit'} ${view.singular}`}
          busy={action.running}
          error={refusal}
          submitLabel="Save"
          onClose={() => { setEditing(null) }}
          onSubmit={() => void save(editing)}
        >
          {view.note && <p className="hotel-note">{view.note}</p>}
          <view.Fields value={editing} onChange={setEditing} property={property} lookups={lookups} />
        </FormDialog>
      )}
      <ConfirmDialog
        open={deleting !== null}
        onClose={() => {
          if (!action.running) setDeleting(null)
        }}
        onConfirm={() => {
          if (deleting) void remove(deleting)
        }}
        title={`Delete ${view.singular}`}
        message={`Delete ${isolatedText(deleting ? view.nameOf(deleting) : '')}? Referenced property records cannot be deleted.`}
        confirmLabel="Delete"
        loading={action.running}
      />
    </div>
  )
}

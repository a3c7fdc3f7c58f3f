import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select, TextArea, TextField } from '../../../kit/Field.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { useOpenedScope } from '../openedScope.ts'
import { ClinicQueries } from '../clinicQueries.ts'
import { emptyItemDraft, ItemTypes, type ItemDraft } from './clinicalItemRules.ts'

interface Props {
  draft: ItemDraft
  onChange: (draft: ItemDraft) => void
  // Typing a new description lets go of the catalogue entry it was filled from.
  search: string
  onSearch: (search: string) => void
  disabled: boolean
}

// The item being typed: free text, or filled from the clinical catalogue of its type.
export function ItemDraftFields({ draft, onChange, search, onSearch, disabled }: Props) {
  const scope = useOpenedScope()
  const term = search.trim()
  const found = useQuery(ClinicQueries.clinicalCatalogue(scope, draft.type, term, term.length >= 2 && !disabled))
  const set = (part: Partial<ItemDraft>) => {
    onChange({ ...draft, ...part })
  }
  return (
    <fieldset className="clinic-fieldset" disabled={disabled}>
      <legend>Item</legend>
      <div className="clinic-form">
        <Field label="Item type">
          {({ id }) => (
            <Select id={id} value={draft.type} onChange={(event) => { onChange({ ...emptyItemDraft(Number(event.target.value)), quantity: draft.quantity }) }}>
              {ItemTypes.map((type) => (
                <option key={type.id} value={type.id}>
                  {type.label}
                </option>
              ))}
            </Select>
          )}
        </Field>
        <TextField label="Search the catalogue" type="search" maxLength={100} help="At least 2 characters; or type the item below." value={search} onChange={(event) => { onSearch(event.target.value) }} />
      </div>
      {found.isError && <Alert>{describeError(found.error, 'Unable to load clinical items.')}</Alert>}
      {found.data?.length === 0 && <p className="clinic-note">No results</p>}
      {found.data && found.data.length > 0 && (
        <ul className="clinic-results" aria-label="Catalogue items">
          {found.data.map((entry) => (
            <li key={entry.id}>
              <Button size="sm" onClick={() => { set({ catalogueId: entry.id, description: entry.description }) }}>
                Use <bdi>{entry.code ? `${entry.code} · ${entry.description}` : entry.description}</bdi>
              </Button>
            </li>
          ))}
        </ul>
      )}
      <div className="clinic-form">
        <TextField label="Item description" maxLength={350} value={draft.description} help={draft.catalogueId === 0 ? 'Free text' : `Catalogue item #${String(draft.catalogueId)}`} onChange={(event) => { set({ description: event.target.value, catalogueId: 0 }) }} />
        <TextField label="Quantity" inputMode="numeric" value={draft.quantity} onChange={(event) => { set({ quantity: event.target.value }) }} />
      </div>
      <Field label="Remarks">
        {({ id }) => <TextArea id={id} maxLength={2000} rows={2} value={draft.remarks} onChange={(event) => { set({ remarks: event.target.value }) }} />}
      </Field>
    </fieldset>
  )
}

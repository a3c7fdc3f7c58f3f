import { useInfiniteQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { failureText } from './failureText.ts'
import { useOpenedScope } from '../openedScope.ts'
import { LaboratoryQueries } from '../clinicQueries.ts'
import type { LabReference } from './laboratoryReaders.ts'

export const ReferencesLoadText = 'Unable to load references.'

// Adds a result row for a reference definition, read 200 at a time.
export function ReferenceAdder({ taken, onAdd }: { taken: readonly number[]; onAdd: (reference: LabReference) => void }) {
  const scope = useOpenedScope()
  const [chosen, setChosen] = useState('')
  const pages = useInfiniteQuery(LaboratoryQueries.referencePages(scope))
  const references = (pages.data?.pages ?? []).flat().filter((reference) => !taken.includes(reference.id))
  const picked = references.find((reference) => String(reference.id) === chosen)
  if (pages.isError) return <p className="clinic-note" role="alert">{failureText(pages.error, ReferencesLoadText)}</p>
  return (
    <div className="clinic-actions clinic-adder">
      <Field label="Reference">
        {({ id }) => (
          <Select id={id} value={chosen} onChange={(event) => { setChosen(event.target.value) }}>
            <option value="">{pages.isPending ? 'Loading references…' : 'Choose a reference'}</option>
            {references.map((reference) => (
              <option key={reference.id} value={reference.id}>
                {`${isolatedText(reference.description)} (${isolatedText(reference.minValue)} – ${isolatedText(reference.maxValue)})`}
              </option>
            ))}
          </Select>
        )}
      </Field>
      <Button disabled={picked === undefined} onClick={() => { if (picked) { onAdd(picked); setChosen('') } }}>
        Add result row
      </Button>
      {pages.hasNextPage && (
        <Button disabled={pages.isFetchingNextPage} onClick={() => void pages.fetchNextPage()}>
          Load more references
        </Button>
      )}
    </div>
  )
}

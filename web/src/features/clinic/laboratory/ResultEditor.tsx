import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Button } from '../../../kit/Button.tsx'
import { StateMessage } from '../../../kit/StateMessage.tsx'
import { failureText } from './failureText.ts'
import { useWrite } from '../../../shared/attemptKeys/index.ts'
import { useOpenedScope } from '../openedScope.ts'
import { clinicKeys } from '../queryKeys.ts'
import { LaboratoryQueries } from '../clinicQueries.ts'
import type { LabRequest } from './laboratoryReaders.ts'
import { LaboratoryService, LaboratoryWrites, ResultNotReadText, type ResultBody } from './laboratoryService.ts'
import { ResultForm } from './ResultForm.tsx'
import { draftOf } from './resultRules.ts'

export const SaveResultText = 'Unable to save result.'

// The result of one request: read, then typed and saved as a draft or completed.
export function ResultEditor({ request, onClose }: { request: LabRequest; onClose: () => void }) {
  const scope = useOpenedScope()
  const client = useQueryClient()
  const key = clinicKeys.detail({ scope, what: 'laboratory result', requestId: request.requestId })
  const result = useQuery(LaboratoryQueries.result(scope, request.requestId))
  const save = useWrite({
    endpoint: LaboratoryWrites.result,
    kind: 'laboratory-result',
    scope: String(request.requestId),
    send: (body: ResultBody) => LaboratoryService.saveResult(scope, request.requestId, body),
    reload: () => Promise.all([client.invalidateQueries({ queryKey: key }), client.invalidateQueries({ queryKey: clinicKeys.lists() })]),
    failure: SaveResultText,
  })
  const heading = (
    <h2>
      Result for request #{request.requestId} · <bdi>{request.patientName}</bdi> · <bdi>{request.test}</bdi>
    </h2>
  )
  if (result.isError)
    return (
      <section className="clinic-panel" aria-label="Laboratory result">
        {heading}
        <StateMessage kind="failed" title={failureText(result.error, ResultNotReadText)} action={<Button onClick={() => void result.refetch()}>Try again</Button>} />
        <div className="clinic-actions">
          <Button onClick={onClose}>Back to requests</Button>
        </div>
      </section>
    )
  return (
    <section className="clinic-panel" aria-label="Laboratory result">
      {heading}
      {result.isPending ? (
        <p className="clinic-note">Loading result…</p>
      ) : (
        <ResultForm
          initial={draftOf(result.data, request.test)}
          completed={result.data?.completed === true}
          busy={save.busy}
          onSave={(body) => save.run(body)}
          onClose={onClose}
        />
      )}
    </section>
  )
}

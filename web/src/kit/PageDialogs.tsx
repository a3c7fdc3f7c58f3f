import { Button } from './Button.tsx'
import { ConfirmDialog } from './ConfirmDialog.tsx'
import { Modal } from './Modal.tsx'
import { usePageQuestions } from './pageDialogs.ts'

// Shows the first open page question; the next follows once it is answered.
export function PageDialogs() {
  const question = usePageQuestions().at(0)
  if (question === undefined) return null
  const no = (): void => {
    question.answer(false)
  }
  if (question.tellOnly)
    return (
      <Modal open onClose={no} title={question.title} width="sm" footer={<Button variant="primary" onClick={no}>{question.confirmLabel}</Button>}>
        <p className="kit-page-dialog__message">{question.message}</p>
      </Modal>
    )
  return (
    <ConfirmDialog
      open
      onClose={no}
      onConfirm={() => {
        question.answer(true)
      }}
      title={question.title}
      message={question.message}
      confirmLabel={question.confirmLabel}
      variant="primary"
    />
  )
}

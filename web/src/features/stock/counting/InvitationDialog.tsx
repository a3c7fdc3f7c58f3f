import { useState } from 'react'
import { QRCodeSVG } from 'qrcode.react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { dayTimeText } from '../../../shared/format/formatters.ts'

interface Props {
  link: string
  expires: string
  onClose: () => void
}

// A counter's invitation: its code to scan and its link to send.
export function InvitationDialog({ link, expires, onClose }: Props) {
  const [copy, setCopy] = useState<'idle' | 'copied' | 'failed'>('idle')
  const copyLink = () => {
    navigator.clipboard.writeText(link).then(
      () => {
        setCopy('copied')
        setTimeout(() => { setCopy('idle') }, 2000)
      },
      () => { setCopy('failed') },
    )
  }
  return (
    <Modal open onClose={onClose} title="Counter QR code" width="sm">
      <p>Scan the code or copy the link to send it to a counter.</p>
      <div className="count-qr">
        <QRCodeSVG value={link} size={192} marginSize={4} title="Counter invitation code" />
      </div>
      <p className="muted">Each counter uses this code on their own phone, selects a location, and submits only the physical quantity they see.</p>
      {expires !== '' && <p>{`Expires ${dayTimeText(expires)}`}</p>}
      <input className="kit-input" readOnly aria-label="Counter link" value={link} onFocus={(event) => { event.target.select() }} />
      {copy === 'failed' && <Alert>Copy failed. Select and copy the link below instead.</Alert>}
      <Button onClick={copyLink}>{copy === 'copied' ? 'Copied' : 'Copy link'}</Button>
    </Modal>
  )
}
